#pragma once

#include "ui/framework/menu_page.h"

/// The answers to a question: cancel gives the first and confirm, while no answer is highlighted, the second, as their
/// icons say. They open with none highlighted, so that each key does what it is shown beside; the keys and the pad then
/// light an answer, and confirm gives the lit one.
class ConfirmPage : public MenuPage {
public:
    ConfirmPage(std::string name, std::string_view yesKey) : MenuPage(std::move(name)), yesKey(yesKey) {}

protected:
    virtual void AnswerNo() = 0;
    virtual void AnswerYes() = 0;

    void BuildItems() override;
    /// The icons take the scheme of the first showing, and keep it.
    void OnShown() override;
    /// Clears the focus.
    void OnHidden() override;

private:
    std::string yesKey;
    bool promptsPending = false;
};

/// A title, a question, and a page of answers.
class ConfirmDialog : public MenuDialog {
protected:
    struct Design {
        int depth;
        std::string_view titleKey;
        std::string_view bodyKey;
        std::string_view prefab = "confirm";
        bool lowerAnswers = true;
    };

    explicit ConfirmDialog(const Design& design) : MenuDialog(design.depth), design(design) {}

    virtual ConfirmPage& Answers() = 0;

    void OnShown() override;
    void OnHidden() override {}

private:
    void Configure() override { Setup(PrefabKind::Dialog, design.prefab); }
    void OnBuilt() override;

    Design design;
};
