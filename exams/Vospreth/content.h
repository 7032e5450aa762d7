#pragma once

#include "exam/content.h"

namespace exams {

// Vospreth's exam.
const exam::ExamContent &vospreth();

} // namespace exams
