#pragma once
// Ties sound to the stored sound setting: the managers read it at each request, the sound buttons
// write it, and a change made anywhere (a sound button, the settings list) reaches every button and
// the music at once.
namespace hm {

class View;

// The link lives as long as `owner` (the shell).
void ConnectSoundToSettings(const View& owner);
void DisconnectSoundFromSettings();

}  // namespace hm
