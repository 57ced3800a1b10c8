/*
 * Runs one replacement over either the movies or the artists. The records go in catalogue order,
 * only the visible ones when filteredOnly is set, to a TTextReplacement that answers through the
 * catalogue's prompts. The count is reported to the user even when it is zero.
 */
#include "treplacecommand.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "tuserprompts.h"

namespace TReplaceCommand {

int run(TCatalogue &catalogue, const TReplaceRequest &request, bool filteredOnly)
{
    TTextReplacement replacement(catalogue.prompts());
    int count = 0;
    if (request.target == TReplaceRequest::Target::Movies) {
        QList<TMovie *> movies;
        movies.reserve(catalogue.movies.count());
        for (const auto &movie : catalogue.movies) {
            if (!filteredOnly || movie->Visible)
                movies.append(movie.get());
        }
        count = replacement.replaceInMovies(movies, request);
        // Only movies set databaseModified here; for artists only artistsChanged runs, with an
        // empty argument.
        if (count > 0) {
            catalogue.settings().databaseModified = true;
            catalogue.moviesChanged();
        }
    } else {
        QList<TArtist *> artists;
        artists.reserve(catalogue.artists.count());
        for (const auto &artist : catalogue.artists) {
            if (!filteredOnly || artist->Visible)
                artists.append(artist.get());
        }
        count = replacement.replaceInArtists(artists, request);
        if (count > 0)
            catalogue.artistsChanged({});
    }
    catalogue.prompts().tell(TPromptKind::Information, TTextReplacement::reportText(count));
    return count;
}

} // namespace TReplaceCommand
