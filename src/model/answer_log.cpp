// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/answer_log.h"

#include "model/log_format.h"

namespace mathdrill {

void AnswerLog::reset(const QString& text) {
    text_ = text;
    emit textReset(text_);
}

// The separator goes before the line, so the text never ends in CR LF.
void AnswerLog::appendLine(const QString& line) {
    text_ += kCrLf;
    text_ += line;
    emit lineAppended(line);
}

}  // namespace mathdrill
