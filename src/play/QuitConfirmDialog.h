#pragma once
// A small yes/no confirmation over the play: the message, two buttons, and handlers that the
// asker overwrites each time. The shell's shared confirmation dialog replaces it.
#include <functional>
#include <string>

#include "engine/View.h"

namespace hm {

class Button;
class Label;

class QuitConfirmDialog final : public View {
public:
    QuitConfirmDialog();
    void Open(const std::string& message);
    void Close();
    bool IsOpen() const { return open; }
    std::function<void()> OnYes;
    std::function<void()> OnNo;
    // Runs once the dialog has closed, whichever way.
    std::function<void()> OnClosed;
    Button& YesButton() { return *yes; }
    Button& NoButton() { return *no; }
    Label& Message() { return *message; }

private:
    void answer(bool saidYes);
    Button* yes = nullptr;
    Button* no = nullptr;
    Label* message = nullptr;
    bool open = false;
};

}  // namespace hm
