#pragma once
// A tick box: a rounded square that shows its check mark while on; a press toggles it.
#include <string>

#include "shell/PushButton.h"

namespace hm {

class CheckBox final : public PushButton {
public:
    explicit CheckBox(std::string name = "CheckBox");
    bool IsOn() const { return isOn; }
    void Toggle();
    void TurnOn();
    void TurnOff();
    View* CheckMark = nullptr;

protected:
    void OnClicked() override;

private:
    bool isOn = false;
};

}  // namespace hm
