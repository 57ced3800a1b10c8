#pragma once
// The picture import's download: the transport the settings call for, with their proxy.
#include <QString>
#include <functional>

class TConfiguration;

// No cover or still is larger; a longer answer is not a picture and is refused.
inline constexpr qsizetype MaxPictureBytes = 20 * 1024 * 1024;

// Downloads a web address into a file created anew; false with a reason on any failure. The
// settings are read at each download, so that proxy changes of the options dialog apply at once;
// they must outlive the function. ForceIeHttpMethod picks the alternative transport (given the proxy
// user and password when a proxy user is set); otherwise the normal transport uses the proxy server,
// port, user and password when a proxy server is set.
std::function<bool(const QString &url, const QString &targetFile, QString *error)>
pictureDownloader(const TConfiguration &settings);
