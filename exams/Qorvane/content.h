#pragma once

#include "exam/content.h"

namespace exams {

// Qorvane's exam.
const exam::ExamContent &qorvane();

} // namespace exams
