#pragma once

namespace engine {

// Writes one line to stderr (a newline is added). Lines of the system's own
// failures read "Warning: Class::operation: condition".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While disabled, log writes nothing. Fuzz targets turn it off: they feed
// millions of rejected inputs, and their output is for their findings.
void setLogEnabled(bool enabled);

}  // namespace engine
