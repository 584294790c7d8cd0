// Where PGN files are looked for.
#pragma once

#include "Tarvelo.h"
#include "platform/Files.h"

namespace tarvelo {

// Those of the documents folder, then those of the first downloads folder that exists.
Paths findPgnFiles(const Tarvelo& app);

} // namespace tarvelo
