// The lookup channel: how a copy of the program started with a word hands
// it to the window of the same user that is already open, instead of
// opening a second one. The window listens on a local socket in the user's
// private folder (PrivateFolder.h), which no other user can reach; a copy
// connects, checks that the listener runs as its own user, sends the text
// and ends.
//
// A message is the text in UTF-8 followed by one NUL byte. The window takes
// it only from a peer of its own user, only when it is valid UTF-8 of at
// most MaxHandedOverLength UTF-16 units with no NUL inside, and only when
// it arrives whole within a few seconds; anything else is dropped without a
// word. A connection that closes before the NUL (a window asking whether
// another one listens) carries no message. Empty text only brings the
// window to the front.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Where the channel is: a socket path in the user's private folder; "" when
// the user has no private folder, and then there is no channel.
QString LookupChannelAddress();

// Hands text to the window listening at address. False when no window of
// this user takes it: nothing listens, the listener runs as another user,
// or the text could not be sent whole.
bool HandOverToRunningWindow(const QString& text, const QString& address = LookupChannelAddress());

// The open window's end of the channel.
class LookupServer : public QObject {
    Q_OBJECT
  public:
    // Listens at address unless a window of this user already listens
    // there, or address is "". A socket left behind by a window that ended
    // without removing it is replaced.
    explicit LookupServer(const QString& address = LookupChannelAddress(),
                          QObject* parent = nullptr);

    bool IsListening() const;

  signals:
    // A whole, valid message's text.
    void textHandedOver(const QString& text);

  private:
    void Listen(const QString& address);
    void Accept();
    void Read(QLocalSocket* client, QByteArray& message);

    QLocalServer* Server = nullptr;
};
