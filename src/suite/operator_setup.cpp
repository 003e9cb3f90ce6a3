#include "suite/operator_setup.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/error.h"
#include "base/text.h"
#include "records/operator_file.h"
#include "suite/standard_files.h"

namespace zevro {
namespace {

namespace layout = operator_record;

// The message never repeats the text, which may be a password.
std::string TextFor(Field field, std::string_view utf8, const std::string& what) {
  std::string text = FromUtf8(utf8).value_or("");
  if (IsBlank(text) || Length(text) > field.Width || std::ranges::any_of(text, IsControl)) {
    Raise(ErrorNumber::kIllegalValue,
          what + " must be 1 to " + std::to_string(field.Width) + " characters of code page 437.");
  }
  return text;
}

std::string IdFrom(std::string_view utf8) {
  const std::string id = TextFor(layout::kId, utf8, "An operator ID");
  // It becomes the extension of the operator's report file.
  if (!std::ranges::all_of(id, IsLetterOrDigit)) {
    Raise(ErrorNumber::kIllegalValue, "An operator ID has only letters and digits.");
  }
  return Upcase(id);
}

std::string RightsFrom(std::string_view letters) {
  const std::string allowed = Upcase(letters);
  // All menu choices mean every right, also those of the suite's other modules.
  if (allowed == kRightLetters) {
    return Repeated(shared_context::kRightGranted, layout::kRights.Width);
  }
  std::string rights = Repeated('\0', layout::kRights.Width);
  for (const char letter : allowed) {
    if (letter == 'W' || letter == 'X') continue;  // everybody may log off
    const std::size_t right = kRightLetters.find(letter);
    if (right == kRightLetters.npos) {
      Raise(ErrorNumber::kIllegalValue, "Rights are the letters A to T of the menu.");
    }
    rights[right] = shared_context::kRightGranted;
  }
  return rights;
}

}  // namespace

void SetOperator(FrameState& frame, const OperatorDetails& details,
                 const PasswordSource& password) {
  const std::string id = IdFrom(details.Id);
  const std::string name = TextFor(layout::kName, details.Name, "An operator's name");
  const std::string rights = RightsFrom(details.Rights);
  const std::string secret = Upcase(TextFor(layout::kPassword, password(), "A password"));

  KeyedFile operators(frame, kOperatorFile);
  OpenOrCreate(operators);
  // Nothing of the old record is needed, so this also replaces one that fails its checksum.
  FileStatus status = FileStatus::kTryAgain;
  while (status != FileStatus::kDone) {
    RecordBuffer& record = operators.Record;
    record.Put(layout::kId, id);
    const bool exists = AccessFile(operators, FileOperation::kGetEqual) == FileStatus::kDone;
    record.Fill(' ');
    record.Put(layout::kId, id);
    record.Put(layout::kName, name);
    record.Put(layout::kPassword, secret);
    record.Put(layout::kRights, rights);
    record.PutReal(layout::kLogonDate, 0);
    record.PutReal(layout::kLogonTime, 0);
    status =
        OperatorFileAccess(operators, exists ? FileOperation::kUpdate : FileOperation::kInsert);
  }
  OperatorFileAccess(operators, FileOperation::kClose);
}

}  // namespace zevro
