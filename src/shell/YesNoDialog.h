#pragma once
// A small dialog with a translated message and a yes (and, when asked for, a no): warnings that a
// control raises and then forgets, such as a name that was too long. Unlike the shared
// ConfirmDialog each user keeps its own.
#include <functional>
#include <string>

#include "shell/Dialog.h"

namespace hm {

class RoundedButton;
class TextTranslator;

class YesNoDialog final : public Dialog {
public:
    YesNoDialog(std::string name, std::string messageKey, bool withNo = false);

    std::function<void()> OnYesSelectedHandler;
    TextTranslator* Translator = nullptr;
    RoundedButton* YesButton = nullptr;
    RoundedButton* NoButton = nullptr;  // nullptr without a no

    // Closes, then runs the yes handler.
    void OnYesSelected();
    void OnNoSelected();
};

}  // namespace hm
