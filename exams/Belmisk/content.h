#pragma once

#include "exam/content.h"

namespace exams {

// Belmisk's exam.
const exam::ExamContent &belmisk();

} // namespace exams
