#pragma once
// The context of the picture, link and keyword panels of the catalogue's windows: its settings
// and prompts, the view whose colours the panels' dialogs take, the picture download the settings
// call for, and the keywords of every movie.
#include "tpanelcontext.h"

class TCatalogue;

TPanelContext cataloguePanelContext(TCatalogue &catalogue, TViewCode view);
