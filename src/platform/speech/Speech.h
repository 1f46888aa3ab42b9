#pragma once
// Self-voicing: the game speaking for itself, through the speech server
// (speech-dispatcher) in its Japanese voice, for players without a screen
// reader. Off by default. Nothing of it is loaded while it is off: the
// speech module (libspeechd), which the program carries, is loaded and the
// server reached when the first text is spoken. Without the module or a
// server the game warns once and goes on silent. What is spoken while a
// synchronous sound plays, or was being spoken when it started, is said
// once it has ended, so that no sound of the story is spoken over.

#include <QString>

namespace platform {

bool selfVoicing();
// Turning it off lets what is being said finish (the sentence that says so).
void setSelfVoicing(bool on);

// How a text joins what is being said: after it (the lines of a story,
// which follow one another), or in its place (the item the focus moved to).
enum class Utterance { Queued, Interrupting };

// Speaks `text` while self-voicing is on; nothing otherwise, nor for a blank
// text.
void speak(const QString& text, Utterance how = Utterance::Queued);
// Stops what is being said and drops what waits: the player went on.
void stopSpeaking();

// Loads the speech module the program carries, as the first text does, and
// says how that went: "built in, loaded", or "built in, not loaded: " and
// why. Reaches no speech server.
QString speechModuleStatus();
// True once the speech module is loaded (for the tests of what start-up
// and a silent game load).
bool speechLoaded();
// Closes the connection and forgets that speech failed (at program end and
// in tests); the next text spoken connects again.
void shutdownSpeech();

} // namespace platform
