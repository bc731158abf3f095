#include "platform/process_start.h"

#include "view/geometry.h"

namespace zi::platform {

// Nothing to prepare beside Qt: the portable build starts as Qt starts by itself.
struct ProcessStart::Work {};

ProcessStart::ProcessStart() = default;
ProcessStart::~ProcessStart() = default;

void ProcessStart::Ready() { view::LoadGameFonts(); }

// No platform connection is known to make the first text wait: the texts are given at once.
void ProcessStart::HoldScreenReaderTexts() {}
void ProcessStart::ReleaseScreenReaderTextsAfterFirstFrame(QWidget&) {}

}  // namespace zi::platform
