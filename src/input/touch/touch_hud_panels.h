#pragma once

/// Two panels that pulse in turn while responders are about. Nothing on the desktop.
class TouchHudPanels {
public:
    static void Init();
    static void ShowObjectPanel();
    static void HideObjectPanel();
};
