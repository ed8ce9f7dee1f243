#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class TypeRegistry;

class Graphic;
class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

// A one-line text entry: a click selects it, keyboard text goes in, submit or a press elsewhere
// ends the edit. The placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler, public ITextInputHandler {
public:
    static void Reflect(TypeRegistry& registry);

    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0; // 0: none; counted in characters, not bytes
    InputContentType contentType = InputContentType::Standard;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    void SetText(std::string value);
    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override { Refresh(); }
    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;

private:
    bool Accepts(char32_t c, std::size_t position) const;
    void Refresh();
    bool _focused = false;
};

} // namespace engine
