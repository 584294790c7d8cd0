// The addresses that the program opens.
#pragma once

#include "Tarvelo.h"

namespace tarvelo {

namespace address {

inline constexpr auto androidStoreApp = "market://details?id=com.example.tarvelo.full";
inline constexpr auto androidStoreWeb = "https://android-store.example.com/tarvelo-full";
inline constexpr auto tabletStoreApp = "appworld://content/com.example.tarvelo.full";
inline constexpr auto tabletStoreWeb = "https://tablet-store.example.com/tarvelo-full";
inline constexpr auto iosStoreWeb = "https://ios-store.example.com/tarvelo-full";
inline constexpr auto site = "https://tarvelo.example.com";
inline constexpr auto mail = "mailto:hello@tarvelo.example.com";

} // namespace address

// Opens the full edition's page in the platform's store. A desktop has none.
void openStorePage(const Tarvelo& app);

} // namespace tarvelo
