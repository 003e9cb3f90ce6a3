#include "station/key_decoder.h"

#include <algorithm>
#include <bit>

#include "base/code_page.h"
#include "station/key_sequences.h"

namespace zevro {
namespace {

constexpr char kEsc = '\x1B';
constexpr char kControlC = '\x03';
constexpr char kDel = '\x7F';

// The Esc key must feel immediate, whereas the rest of a sequence is sure to come, however slow
// the line.
constexpr std::chrono::milliseconds kEscapeGrace{35};
constexpr std::chrono::milliseconds kSequenceGrace{500};

// 0 for ASCII, 1 inside a UTF-8 character, and that character's length at its start.
int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

// Whether what followed an ESC is complete.
bool IsWholeSequence(std::string_view body) {
  const char first = body.front();
  const char last = body.back();
  if (first != '[' && first != 'O') return Length(body) >= LeadingOnes(first);
  if (body.size() == 1 || body == "[[") return false;  // "[[" opens the Linux console's F1 to F5
  if (last == '$') return IsAllDigits(body.substr(1, body.size() - 2));  // rxvt's shifted keys
  return CodeOf(last) >= '@';
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  for (const char byte : bytes) {
    if (!after_return_ || byte != '\n') Add(byte);
    after_return_ = byte == '\r';
  }
}

std::optional<std::chrono::milliseconds> KeyDecoder::Grace() const {
  if (pending_.empty()) return std::nullopt;
  return pending_.back() == kEsc ? kEscapeGrace : kSequenceGrace;
}

void KeyDecoder::GiveUpWaiting() {
  if (pending_.empty()) return;
  if (pending_.front() != kEsc) refused_ = true;
  Finish(pending_.back() == kEsc ? Key::kEscape : Key::kNone);
}

Key KeyDecoder::Take() {
  if (keys_.empty()) return Key::kNone;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

Key KeyDecoder::TakeOnlyEscape() {
  keys_.erase(keys_.begin(), std::ranges::find(keys_, Key::kEscape));
  return Take();
}

void KeyDecoder::Add(char byte) {
  if (pending_.empty()) {
    AddPlain(byte);
  } else if (pending_.front() == kEsc) {
    AddToSequence(byte);
  } else {
    AddToCharacter(byte);
  }
}

void KeyDecoder::AddPlain(char byte) {
  if (byte == kEsc || LeadingOnes(byte) > 1) {
    pending_ = byte;
  } else if (LeadingOnes(byte) == 1) {
    refused_ = true;
  } else if (byte == '\n') {
    Finish(Key::kEnter);
  } else if (byte == kControlC) {
    Finish(Key::kEscape);
  } else if (byte == kDel) {
    Finish(Key::kBackspace);
  } else {
    Finish(CharacterKey(byte));
  }
}

// A control code ends a sequence and counts for itself, which makes two quick ESCs two keys. The
// exception is ESC TAB, the Linux console's Shift-Tab.
void KeyDecoder::AddToSequence(char byte) {
  if (IsControl(byte) && (byte != '\t' || pending_.size() > 1)) {
    GiveUpWaiting();
    AddPlain(byte);
    return;
  }
  pending_ += byte;
  const std::string_view body = std::string_view(pending_).substr(1);
  if (IsWholeSequence(body)) Finish(KeyOfSequence(body));
}

void KeyDecoder::AddToCharacter(char byte) {
  if (LeadingOnes(byte) != 1) {
    GiveUpWaiting();
    AddPlain(byte);
    return;
  }
  pending_ += byte;
  if (Length(pending_) < LeadingOnes(pending_.front())) return;
  // The glyph of a control code is refused too: a pasted "♪" must not act as Enter.
  const std::optional<std::string> text = FromUtf8(pending_);
  if (text && CodeOf(text->front()) > kDel) {
    Finish(CharacterKey(text->front()));
  } else {
    GiveUpWaiting();
  }
}

void KeyDecoder::Finish(Key key) {
  pending_.clear();
  if (key != Key::kNone) keys_.push_back(key);
}

}  // namespace zevro
