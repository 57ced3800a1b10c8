/*
 * Fills a TPanelContext from the catalogue. Its keyword lambda keeps a raw catalogue pointer and
 * rereads the movies on each call, so the catalogue must outlive the context.
 */
#include "tcataloguepanels.h"

#include "tcatalogue.h"
#include "tpicturedownloader.h"

TPanelContext cataloguePanelContext(TCatalogue &catalogue, TViewCode view)
{
    TPanelContext context;
    context.settings = &catalogue.settings();
    context.prompts = &catalogue.prompts();
    context.view = view;
    context.downloader = pictureDownloader(catalogue.settings());
    TCatalogue *owner = &catalogue;
    context.keywordTexts = [owner] {
        QStringList texts;
        texts.reserve(owner->movies.count());
        for (const auto &movie : owner->movies)
            texts.append(movie->Keywords());
        return texts;
    };
    return context;
}
