#include <QtQml/qqmlextensionplugin.h>

// The controls' QML module is a static plugin; the tests that build QML need it registered.
Q_IMPORT_QML_PLUGIN(Qorvalynx_ControlsPlugin)
