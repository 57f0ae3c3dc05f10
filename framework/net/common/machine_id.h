#pragma once

#include <cstddef>

// The machine id travels in a 32-byte text field of several records.
const std::size_t MACHINE_ID_FIELD_SIZE = 32;
