#pragma once

namespace hm {

// Stored and compared by number: keep the values.
enum class Language { En = 0, Jp = 1 };

}  // namespace hm
