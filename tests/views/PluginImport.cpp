#include <QtQml/qqmlextensionplugin.h>

// The views' and controls' QML modules are static plugins.
Q_IMPORT_QML_PLUGIN(Qorvalynx_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ViewsPlugin)
