#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"

enum class ComboKind { Strike = 0, MultiKill = 1 };

/// The running combo of one kind: it grows while kills follow each other within a window of frames, and is paid
/// out when the window closes.
class ComboCounter : public Tracked {
public:
    virtual ~ComboCounter() = default;

    virtual void Init(ComboKind comboKind, std::string_view comboSource);
    bool Matches(ComboKind otherKind, std::string_view otherSource) const;
    void Increment();
    /// Pays the combo out now.
    void End();
    /// Ends it without pay.
    void Stop();

protected:
    static constexpr int kBaseWindow = 100;

    int window = kBaseWindow;
    int decrement = 0;
    int scorePerKill = 12;

private:
    /// The combo ends when that many more frames pass without a kill.
    void ArmTimer(int frames);
    void ClearTimers();
    /// The pay, for a combo of more than one kill.
    void Finish();
    void Tick();
    void ShrinkWindow();
    void CheckMilestones() const;

    ComboKind kind = ComboKind::Strike;
    std::string source;
    int count = 0;
    int framesLeft = 0;
};

/// For machines that take several at once: pays more, and its first window is long and shrinks with every kill.
class MultiKillComboCounter final : public ComboCounter {
public:
    void Init(ComboKind comboKind, std::string_view comboSource) override;
};

/// The level's combo counters, one for each kind and source.
class ComboTracker {
public:
    static std::unique_ptr<ComboCounter> Create(ComboKind kind);

    /// Counts one kill.
    void Report(ComboKind kind, std::string_view source = {});
    void FinishMatching(ComboKind kind, std::string_view source = {});
    void StopAll();

private:
    std::vector<std::unique_ptr<ComboCounter>> counters;
};
