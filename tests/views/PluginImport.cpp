#include <QtQml/qqmlextensionplugin.h>

// The views', controls' and resources' QML modules are static plugins.
Q_IMPORT_QML_PLUGIN(Qorvalynx_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Qorvalynx_ResourcesPlugin)
