// The fonts that come with the program.
#pragma once

#include <QFont>

#include <string_view>

namespace tarvelo {

// "Delicious" is the semi-bold face of the board's counters; any other name gives the regular one.
QFont embeddedFont(std::string_view name = {});

} // namespace tarvelo
