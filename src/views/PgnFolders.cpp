/*
 * Joins the listing of the documents folder with that of one downloads folder, the latter except
 * on iOS, and only then filters by name, so both sources obey the same rule.
 */
#include "views/PgnFolders.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

Paths filterPGN(Paths entries) {
    std::erase_if(entries, [](const fs::path& entry) {
        const std::string name = entry.filename().string();
        // The comparison heeds case: "a.pgn" stays, while "A.PGN" and the hidden ".a.pgn" go.
        return !name.ends_with(".pgn") || name.starts_with('.');
    });
    return entries;
}

Paths listDownloads(const Platform& platform) {
    const fs::path documents = platform.documentsFolder();
    // The order matters: a folder that exists ends the search even when it is empty.
    for (const fs::path& folder :
         {documents / "downloads", platform.userFolder() / "shared/downloads",
          documents / "download"})
        if (std::error_code ignored; fs::exists(folder, ignored))
            return listFolder(folder);
    return {};
}

} // namespace

Paths findPgnFiles(const Tarvelo& app) {
    Paths entries = listFolder(app.platform.documentsFolder());
    if (!app.is_iOS)
        std::ranges::move(listDownloads(app.platform), std::back_inserter(entries));
    return filterPGN(std::move(entries));
}

} // namespace tarvelo
