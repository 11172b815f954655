#pragma once
// The toolkit's own texts (file and font dialogs, the context menus of text fields, shortcut
// names) in Russian, as the rest of the program speaks: Qt's catalogue for its base module,
// from the folder where the system keeps Qt's translations.

// Installs the catalogue into the running application; false when it could not be loaded,
// in which case the toolkit's texts stay in English.
bool InstallToolkitTranslation();
