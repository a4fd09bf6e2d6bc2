#pragma once
// The desktop's places for pictures: the clipboard, and the folder a picture is saved
// into unless the user goes elsewhere.

#include <QImage>
#include <QString>

namespace graph2d {

// Puts a picture on the clipboard as an image, a copy of its own.
void CopyImageToClipboard(const QImage& image);

// The user's pictures folder where it exists, else the home folder.
QString DefaultPictureFolder();

}  // namespace graph2d
