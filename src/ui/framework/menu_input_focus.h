#pragma once

#include <concepts>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class KeyReader;
class MenuItem;
class MenuPage;
class PopupList;

enum class NavCommand { None = 0, PageNext = 1, PagePrevious = 2, PopupNext = 3, PopupPrevious = 4, Confirm = 5 };

/// The three inputs that press an item of the focused page.
enum class MenuPress { Confirm, Cancel, Action };

/// Turns keys and pad into moves and presses on the one focused page and its open option list.
/// The pointer and touches reach items directly; this only notes that the mouse has moved.
class MenuInputFocus : public Tracked {
public:
    static MenuInputFocus& Instance();

    /// Starts reading input every frame.
    void Init();
    /// No page switches menu input off.
    void SetTarget(const Ref<MenuPage>& page) { target = page; }
    const Ref<MenuPage>& GetTarget() const { return target; }
    bool HasTarget() const { return static_cast<bool>(target); }
    void SetPopup(const Ref<PopupList>& list) { popup = list; }
    bool HasPopup() const { return static_cast<bool>(popup); }
    void SkipNextFrame() { skipNextFrame = true; }

    /// Once the mouse has moved, the pointer highlights items.
    bool IsMouseMode() const { return mouseMode; }
    void SetMouseMode() { mouseMode = true; }
    static bool IsPadActive();

    /// Whether keys and pad reach the focused page now.
    bool Listens() const;
    /// The item that the input would press now, if any: confirm presses the highlighted item, else the default one;
    /// cancel presses the back item, unless it closes the open option list instead.
    Ref<MenuItem> WouldPress(MenuPress press) const;
    /// Whether confirm on the page in focus would press nothing, or an item that has nothing to do, so that a hint
    /// offering it would promise nothing.
    bool ConfirmIsIdle() const;
    /// Cancel on a page without a back item resumes the level.
    bool CancelResumes() const;

    /// A screen that reads its own keys while no page is in focus; it is let go of once it is gone.
    template <class Reader>
    requires std::derived_from<Reader, KeyReader> && std::derived_from<Reader, Tracked>
    void SetKeyReader(const Reader& reader) {
        keyReader = &reader;
        keyReaderLife = reader.Life();
    }
    /// Lets go of the reader, if it is the one held.
    void ClearKeyReader(const KeyReader& reader);
    /// The screen that reads its own keys now, if any.
    const KeyReader* GetKeyReader() const { return keyReaderLife.Alive() ? keyReader : nullptr; }

    void PageNext();
    void PagePrevious();
    void PopupNext();
    void PopupPrevious();

private:
    void Update();
    NavCommand ReadNavigation();
    void RunQueuedMove(NavCommand command);
    void Confirm();
    void Cancel();

    Ref<MenuPage> target;
    Ref<PopupList> popup;
    const KeyReader* keyReader = nullptr;
    Lifeline keyReaderLife;
    Vec2 lastMousePosition;
    bool moveLatch = true;
    bool mouseMode = false;
    bool skipNextFrame = false;
};
