#pragma once

#include <array>

#include "objects/base/usable_object.h"

/// A prop that serves the level's finale and not the player. It has no type id: it is part of the finale's prefab,
/// and sets itself up.
class OutcomeProp : public UsableObject {
    void Start() override { Init(Object()); }
};

/// Once played, blows concealing steam for good, from its emit point and from a second one if it has that.
class OutcomePropA final : public OutcomeProp {
public:
    void Init(GameObject& object) override;
    void Play();
};

/// A board of four panels of four lamps, which light up panel by panel in a wandering rhythm. Played, it blows.
class OutcomePropB final : public OutcomeProp {
public:
    void Init(GameObject& object) override;
    void Play();

private:
    static constexpr int kPanels = 4;
    static constexpr int kCells = 4;
    using Cells = std::array<Ref<GameObject>, kCells>;
    using CellAction = void (*)(const Ref<GameObject>&);

    void StepLoop();
    void Step();
    void LightNextPanel();
    void DimPanel() { RunAlongPanel(&DimCell); }
    const Cells& GetCells(int panel) const { return cells.at(panel); }
    /// In the direction and at the pace that were drawn when the panel was lit.
    void RunAlongPanel(CellAction action);
    static void LightCell(const Ref<GameObject>& cell);
    static void DimCell(const Ref<GameObject>& cell);

    Ref<GameObject> panelsRoot;
    Ref<GameObject> flashObject;
    std::vector<Ref<GameObject>> panels;
    std::array<Cells, kPanels> cells;
    int panelIndex = -1;
    bool lightNext = true;
    int cycle = 0;
    int stepDelay = 15;
    int blinkDelay = 3;
    int roll = 0;
    bool played = false;
};
