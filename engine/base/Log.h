#pragma once

namespace engine {

// Writes one line to stderr (a newline is added). Lines of the system's own
// failures read "Warning: Class::operation: condition".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
