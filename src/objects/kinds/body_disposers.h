#pragma once

#include "objects/kinds/body_disposer.h"

/// Takes any number of victims, with a rest after each. It never shows its idle child.
class RearmingBodyDisposer final : public BodyDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Vanish();
    void Ready();
};

/// What the disposers share that make a show of their one victim, in front of whoever is near.
class CaptureDisposer : public BodyDisposer {
public:
    void Init(GameObject& object) override;

protected:
    void ScheduleCapture();
    virtual void Capture();
    /// From the stimulus and the scans: whoever works the machine is never its catch.
    void LeavePlayerOut();
    void StartMotor() const;
    static void StopMotor();

    /// Once the capture has played: the used child in place of the idle one.
    virtual void ShowSpent();

    Ref<GameObject> focusAlternate;
    Ref<GameObject> markerChild;
};

/// Runs, with its active child over its idle one, until it is fed.
class CapturingBodyDisposer final : public CaptureDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;
    void UseAlternateFocus() { focusChild = focusAlternate; }

private:
    void Ready();
    void Dispose();
    void Capture() override;
    void ShowSpent() override;
};

/// Runs, with its active child in place of its idle one, until it is fed.
class TalkingBodyDisposer final : public CaptureDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;
    void UseAlternateFocus() { focusChild = focusAlternate; }

private:
    void Ready();
    void Dispose();
    void Capture() override;
};

/// Entertains its onlookers instead of scaring them, and advances an objective.
class ObjectiveBodyDisposer final : public CaptureDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Dispose();
};

/// Has the longest reach, and starts its show while the victim is still there.
class WideBodyDisposer final : public CaptureDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Dispose();
    void ShowSpent() override;
};
