#pragma once

#include "exam/content.h"

namespace exams {

// Tandrel's exam.
const exam::ExamContent &tandrel();

} // namespace exams
