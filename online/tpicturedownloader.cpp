/*
 * Builds the picture import's download function. The lambda captures only a pointer to the
 * settings and reads the proxy and transport choice at each call, which is why the settings must
 * outlive it.
 */
#include "tpicturedownloader.h"

#include "tconfiguration.h"
#include "thttpclient.h"
#include "tsystemhttpclient.h"

std::function<bool(const QString &url, const QString &targetFile, QString *error)>
pictureDownloader(const TConfiguration &settings)
{
    const TConfiguration *source = &settings;
    return [source](const QString &url, const QString &targetFile, QString *error) {
        const TProxySettings proxy = TProxySettings::fromConfiguration(*source);
        // The alternative transport gets only the proxy user and password, while the normal one
        // gets the whole proxy when a server is set; both refuse answers above MaxPictureBytes.
        if (source->ForceIeHttpMethod) {
            TSystemHttpClient client;
            client.setMaxAnswerBytes(MaxPictureBytes);
            if (!proxy.user.isEmpty())
                client.setProxyCredentials(proxy.user, proxy.password);
            return client.download(url, targetFile, error);
        }
        THttpClient client;
        client.setMaxAnswerBytes(MaxPictureBytes);
        if (!proxy.server.isEmpty())
            client.setProxy(proxy);
        return client.download(url, targetFile, error);
    };
}
