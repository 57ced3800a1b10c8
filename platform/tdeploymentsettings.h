#pragma once
// Settings of a deployment rather than of a user: addresses of the services the program talks to.
// A value comes from the environment variable "VIDORAMA_" + the key in capitals, else from the key
// of the file "Deployment.ini" beside the program, else from that file in the user's settings
// folder. Missing everywhere: an empty text.
#include <QString>

namespace TDeploymentSettings {
QString value(const QString &key);
// The name of the environment variable of a key ("WebSite" -> "VIDORAMA_WEBSITE").
QString variableName(const QString &key);
} // namespace TDeploymentSettings
