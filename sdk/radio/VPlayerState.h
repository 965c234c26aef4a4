#pragma once
// What a radio interface would show: the status line and the button flags.
// Each transition sets the flags it names and leaves the others; one that
// takes a text sets the status line only when the text is not empty.
// Main thread.

#include <string>

namespace BrevundMusicStreaming {

class VPlayerState {
 public:
  std::string StatusText;
  bool ButtonsShown = true;
  bool ButtonsEnabled = true;
  bool CatalogueReady = false;
  bool IsPaused = false;
  bool IsStopped = true;
  bool IsError = false;

  void PlayingMusic(const std::string& text);
  void PlaybackLoading(const std::string& text);
  void PlaybackError(const std::string& text);
  void PlayingAd(const std::string& text);
  void AdPlaybackStop();
  void PlayerReady(const std::string& text);
  void MusicPlaybackPause();
  void MusicPlaybackStop(const std::string& text);
  void PlaybackSkip();
  void RetryingLogin(const std::string& text);
  void Reset();
  void PlayerInitializing(const std::string& text);
  void PlayerError(const std::string& text, bool retryable);
  void UpdateStatus(const std::string& text);
};

}  // namespace BrevundMusicStreaming
