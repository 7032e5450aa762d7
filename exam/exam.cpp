/*
 * Hands the content, program and picture loader to one registry, then shows form 1.
 */
#include "exam/exam.h"

namespace exam {

Exam::Exam(const ExamContent &content, platform::Program &program,
           ScreenRegistry::PictureLoader loader)
    : m_registry(content, program, std::move(loader))
{
}

void Exam::start()
{
    m_registry.show(1);
}

} // namespace exam
