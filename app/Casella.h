#pragma once

#include <QLineEdit>

#include <functional>

// A window's handlers for one edit box. Enter and Exit run when the box
// gains and loses the focus (not when the whole window is deactivated,
// for example by a message box); KeyDown gets every key pressed in the box
// and returns true when it has used the key; KeyUp runs on every key release.
struct GestoriCasella {
    std::function<void()> Enter;
    std::function<void()> Exit;
    std::function<bool(int tasto)> KeyDown;
    std::function<void()> KeyUp;
};

void CollegaCasella(QLineEdit *casella, GestoriCasella gestori);

// Whether a key is Return (main keyboard or keypad).
bool TastoInvio(int tasto);
