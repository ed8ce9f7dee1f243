/*
 * Edits one line of UTF-8 text while the field has focus. A click focuses the field and makes it
 * the event system's selection; typed text and backspace then go through SetText, which updates
 * the label and placeholder and reports the change. Losing the selection, by submitting or by a
 * press elsewhere, ends the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
std::size_t CharacterCount(const std::string& s) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx; counting the others counts characters, so "aé" is
    // three bytes but two characters.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
// Splits UTF-8 into code points with their byte length; malformed bytes count as one each.
template <class Fn> void ForEachCodePoint(std::string_view s, Fn fn) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + len > s.size()) len = 1;
        // The mask strips the length bits from the lead byte. For "é", bytes C3 A9, 0xC3 & 0x1F
        // gives 3, and 3 * 64 + 0x29 gives 0xE9.
        char32_t cp = len == 1 ? c : static_cast<char32_t>(c & (0x7F >> len));
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        fn(cp, s.substr(i, len));
        i += len;
    }
}
} // namespace

void InputField::SetText(std::string value) {
    // Setting the same value stops here, so listeners hear real changes only. The label is
    // refreshed before they run.
    if (value == text) return;
    text = std::move(value);
    Refresh();
    onValueChanged.Invoke(text);
}

void InputField::Refresh() {
    if (Text* label = textComponent.Get()) label->SetText(text);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
    // Selecting this field deselects the previous one, whose OnDeselect then ends its own edit.
    if (UiModule* ui = runtime().GetModule<UiModule>()) ui->eventSystem().SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    // Keeps onEndEdit to one call per edit, whichever path gets here first.
    if (!_focused) return;
    _focused = false;
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

bool InputField::Accepts(char32_t c, std::size_t position) const {
    if (c < 0x20 || c == 0x7F) return false; // control characters never enter a one-line field
    switch (contentType) {
    case InputContentType::Standard:
        return true;
    case InputContentType::Alphanumeric:
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case InputContentType::IntegerNumber:
        return (c >= '0' && c <= '9') || (c == '-' && position == 0);
    case InputContentType::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && position == 0) ||
               (c == '.' && text.find('.') == std::string::npos);
    }
    return false;
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused || !IsInteractable()) return;
    // Built on a copy and committed once, so a whole run of input raises onValueChanged at most
    // once. With a limit of 3, "ab" plus "cde" becomes "abc".
    std::string next = text;
    ForEachCodePoint(utf8, [&](char32_t cp, std::string_view bytes) {
        if (characterLimit > 0 && CharacterCount(next) >= static_cast<std::size_t>(characterLimit)) return;
        // Text is added at the end, so the current length is where the character would land. A
        // refused character is skipped and the rest of the run goes on.
        if (!Accepts(cp, next.size())) return;
        if (cp == '.' && next.find('.') != std::string::npos) return;
        next.append(bytes);
    });
    SetText(std::move(next));
}

void InputField::OnBackspace() {
    if (!_focused || text.empty()) return;
    // For "aé" the index starts at 2, steps back over the continuation byte to 1, and "a" is left.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end; // a whole character
    SetText(text.substr(0, end));
}

void InputField::OnSubmit() {
    if (UiModule* ui = runtime().GetModule<UiModule>(); ui && ui->eventSystem().selected() == &gameObject()) {
        ui->eventSystem().SetSelected(nullptr); // deselecting ends the edit
    } else {
        // The field is not the selection, so no OnDeselect would follow; the edit is ended
        // directly.
        DeactivateInputField();
    }
}

void InputField::Reflect(TypeRegistry& registry) {
    registry.Add<InputField, Selectable>("InputField")
        .Field("text", &InputField::text)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText);
}

} // namespace engine
