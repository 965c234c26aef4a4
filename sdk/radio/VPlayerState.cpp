/*
 * Moves the status line and button flags between player states by plain assignment, without
 * checking the state before. What a call leaves depends on earlier calls: IsError, for one,
 * survives loading, an ad, a pause or a stop until PlayingMusic, PlayerReady, RetryingLogin, Reset
 * or PlayerInitializing clears it. No transition touches CatalogueReady.
 */
#include "sdk/radio/VPlayerState.h"

namespace BrevundMusicStreaming {

void VPlayerState::UpdateStatus(const std::string& text) {
  if (!text.empty()) StatusText = text;
}

void VPlayerState::PlayingMusic(const std::string& text) {
  UpdateStatus(text);
  ButtonsEnabled = true;
  IsPaused = false;
  IsStopped = false;
  IsError = false;
}

void VPlayerState::PlaybackLoading(const std::string& text) {
  UpdateStatus(text);
  ButtonsEnabled = false;
  IsPaused = false;
  IsStopped = false;
}

void VPlayerState::PlaybackError(const std::string& text) {
  UpdateStatus(text);
  ButtonsShown = true;
  ButtonsEnabled = true;
  IsPaused = false;
  IsStopped = true;
  IsError = true;
}

void VPlayerState::PlayingAd(const std::string& text) {
  UpdateStatus(text);
  ButtonsEnabled = false;
  IsPaused = false;
  IsStopped = false;
}

// Sets paused and stopped together, as RetryingLogin does, so neither flag rules out the other.
void VPlayerState::AdPlaybackStop() {
  ButtonsShown = true;
  ButtonsEnabled = true;
  IsPaused = true;
  IsStopped = true;
}

void VPlayerState::PlayerReady(const std::string& text) {
  UpdateStatus(text);
  ButtonsShown = true;
  ButtonsEnabled = true;
  IsError = false;
}

void VPlayerState::MusicPlaybackPause() {
  ButtonsEnabled = true;
  IsPaused = true;
  IsStopped = false;
}

void VPlayerState::MusicPlaybackStop(const std::string& text) {
  UpdateStatus(text);
  IsPaused = false;
  IsStopped = true;
}

void VPlayerState::PlaybackSkip() {
  IsPaused = false;
  IsStopped = false;
}

void VPlayerState::RetryingLogin(const std::string& text) {
  UpdateStatus(text);
  ButtonsEnabled = false;
  IsPaused = true;
  IsStopped = true;
  IsError = false;
}

// Puts the five button and playback flags back to their declared defaults; StatusText and
// CatalogueReady keep their values.
void VPlayerState::Reset() {
  ButtonsShown = true;
  ButtonsEnabled = true;
  IsPaused = false;
  IsStopped = true;
  IsError = false;
}

void VPlayerState::PlayerInitializing(const std::string& text) {
  UpdateStatus(text);
  ButtonsShown = false;
  ButtonsEnabled = false;
  IsError = false;
}

// Unlike PlaybackError, this leaves ButtonsShown, IsPaused and IsStopped alone, and the buttons
// stay enabled only when the caller says a retry makes sense.
void VPlayerState::PlayerError(const std::string& text, bool retryable) {
  UpdateStatus(text);
  ButtonsEnabled = retryable;
  IsError = true;
}

}  // namespace BrevundMusicStreaming
