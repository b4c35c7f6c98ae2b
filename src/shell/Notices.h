#pragma once

// What the player is told, in their language, when content or saving fails. The log has the details.
namespace calm::Notices {

/// A game could not be loaded, and the menu is back.
void gameDidNotLoad();
/// The start-up content did not arrive; the game ends after `seconds`, the time the notice is up.
void contentDidNotArrive(float seconds);
/// The game's own files are damaged, so it cannot start; the game ends after `seconds`, the time the notice is up.
void filesAreDamaged(float seconds);
/// Another copy of the game is open on the same saved values; this one ends after `seconds`.
void anotherCopyIsOpen(float seconds);
/// Progress cannot be put on disk: said once a run.
void progressCannotBeSaved();

}  // namespace calm::Notices
