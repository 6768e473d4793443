/*
 * Keeps the dialog window's title, start position, display state and button rectangles, and passes
 * each show, hide, flash and caption request to the view. `known_` is set only once `findWindow`
 * has found the window by its title, and until then the calls that show or flash skip the view.
 * They still update `displayState_`, so the tick's logic sees the intended state either way.
 * `rect_` is read again after every move and placement, and the hover handlers use it and
 * `buttons_` to follow the cursor.
 */
#include "app/window_presentation.h"

#include "model/text_forms.h"
#include "ui/button_hover.h"
#include "ui/control_ids.h"
#include "ui/instances.h"
#include "ui/start_position.h"

namespace tindlow {

// The instance word is kept with the title, so `instanceNumber` parses the title with the same
// word it was built from, even after the language changes.
void WindowPresentation::setTitle(std::int32_t instance) {
    titleInstanceWord_ = language_.text(Message::InstanceWord);
    title_ = std::wstring(kWindowTitleBase) + titleInstanceWord_ + intText(instance);
    view_.setTitle(title_);
}

std::optional<std::int32_t> WindowPresentation::instanceNumber() const {
    return instanceNumberInTitle(title_, titleInstanceWord_);
}

// The lookup uses the exact title, so `setTitle` must run first. On failure `known_` stays false
// and `rect_` is left as it was.
bool WindowPresentation::findWindow() {
    if (!view_.findByTitle(title_)) {
        return false;
    }
    known_ = true;
    rect_ = view_.windowRect();
    return true;
}

void WindowPresentation::placeAtStartPosition() {
    // The check may correct the stored position against the virtual screen and name a message for
    // it. The corrected values replace `start_`, so the next start begins from a position that
    // fits.
    const StartPositionCheck check = checkStartPosition(
        start_.x, start_.y, rect_, view_.virtualScreenWidth(), view_.virtualScreenHeight());
    start_ = {check.x, check.y};
    if (check.message) {
        feedback_.showCountedErrorBox(language_.text(*check.message));
    }
    view_.moveWindow(start_.x, start_.y);
    rect_ = view_.windowRect();
}

void WindowPresentation::setStartPosition(std::int32_t x, std::int32_t y) {
    start_ = {x, y};
}

void WindowPresentation::recordButtonRects() {
    for (ButtonRow& row : buttons_.rows) {
        row.rect = view_.controlRect(row.controlId);
    }
}

void WindowPresentation::onMove(bool started) {
    // A minimised window is moved off the screen by the platform; that is no position to start
    // from next time, and it would cost the user a correction box at every start.
    if (view_.isMinimized()) {
        return;
    }
    rect_ = view_.windowRect();
    // Before start-up is done, moves such as the start placement update only `rect_`. The button
    // rectangles and the start position stay as they were.
    if (started) {
        recordButtonRects();
        start_ = {rect_.left, rect_.top};
    }
}

void WindowPresentation::showAfterStartUp(WindowSizeMode mode) {
    switch (mode) {
        case WindowSizeMode::Hidden:
            hide();
            break;
        case WindowSizeMode::Minimized:
            view_.command(WindowCommand::Minimize);
            view_.toForeground();
            displayState_ = DisplayState::Minimized;
            break;
        case WindowSizeMode::Normal:
            view_.command(WindowCommand::ShowNormal);
            view_.toForeground();
            displayState_ = DisplayState::Normal;
            break;
    }
}

void WindowPresentation::showNormalInFront() {
    if (known_) {
        view_.command(WindowCommand::ShowNormal);
        view_.toForeground();
    }
    // The state is set even when no window is known, so the flashing and unhiding logic still sees
    // a shown window.
    displayState_ = DisplayState::Normal;
}

// The tick passes `tick % 2 == 0`, so the window is minimised on even ticks and shown normal on
// odd ones.
void WindowPresentation::flash(bool minimise) {
    if (known_) {
        view_.command(minimise ? WindowCommand::Minimize : WindowCommand::ShowNormal);
        view_.toForeground();
    }
    displayState_ = minimise ? DisplayState::Minimized : DisplayState::Normal;
}

void WindowPresentation::hide() {
    view_.command(WindowCommand::Hide);
    displayState_ = DisplayState::Hidden;
}

void WindowPresentation::flashTaskbarButton() {
    if (known_) {
        view_.flashTaskbarButton();
    }
}

void WindowPresentation::stopTaskbarFlash() {
    if (known_) {
        view_.stopTaskbarFlash();
    }
}

void WindowPresentation::unhideFromKeys() {
    if (displayState_ == DisplayState::Hidden && known_) {
        view_.command(WindowCommand::ShowNormal);
        view_.toForeground();
    }
    // The state ends as `Initial`, not `Normal`, even when the window was shown.
    displayState_ = DisplayState::Initial;
}

void WindowPresentation::applyFacesAndCaptions() {
    const TextTables& texts = language_.texts();
    // Captions are taken by row number, so the caption and tooltip tables must list the buttons in
    // the order of `buttons_.rows`.
    for (std::size_t row = 0; row < kButtonCount; ++row) {
        const ButtonRow& button = buttons_.rows[row];
        view_.setButtonFace(button.controlId, button.normalFace);
        view_.setControlText(button.controlId, texts.buttonCaptions[row]);
    }
    // The three labels are taken by fixed place: days, then documents, then commands.
    view_.setControlText(ids::kDaysLabel, texts.labels[0]);
    view_.setControlText(ids::kDocumentsLabel, texts.labels[1]);
    view_.setControlText(ids::kCommandsLabel, texts.labels[2]);
    view_.setControlText(ids::kStopEntries, language_.text(Message::StopEntriesCaption));
}

void WindowPresentation::rebuildTooltips() {
    if (!known_) {
        return;
    }
    for (std::size_t row = 0; row < kButtonCount; ++row) {
        view_.setTooltip(buttons_.rows[row].controlId, language_.texts().buttonTooltips[row]);
    }
    view_.setTooltip(ids::kStopEntries, language_.texts().messages[Message::StopEntriesTooltip]);
}

void WindowPresentation::fillMenu(int comboId, const std::vector<std::wstring>& lines) {
    view_.clearCombo(comboId);
    for (const std::wstring& line : lines) {
        view_.addComboItem(comboId, line);
    }
    view_.selectComboItem(comboId, 0);
}

void WindowPresentation::hoverTick() {
    hoverFromTick(buttons_, view_.cursorPos(), view_);
}

void WindowPresentation::onMouseMove() {
    hoverFromMouseMove(buttons_, view_);
}

void WindowPresentation::onMouseLeave() {
    // The leave test uses `rect_`, which `onMove` and the placement keep current.
    hoverFromMouseLeave(buttons_, rect_, view_.cursorPos(), view_);
}

}  // namespace tindlow
