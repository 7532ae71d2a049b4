/*
 * Covers sharing through the clipboard and the application's temporary folder. The transfer
 * manager asks its registered handlers to fill a package and then places the text and the file on
 * the clipboard. It does so from the event loop, so the test has to run the loop after ShowShareUI
 * before it can look at the result.
 */
#include "platform/desktop/DesktopApplicationFolders.h"
#include "platform/desktop/DesktopDataTransferManager.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qorvalynx::Platform;
using namespace Qt::StringLiterals;

TEST(DesktopShareFacilitiesTest, ShowingTheShareUIAsksTheHandlersLaterAndCopiesTextAndPicture)
{
    QTemporaryDir folder;
    const QString picturePath = folder.filePath(u"share_image.png"_s);
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(picturePath, "PNG"));

    DesktopDataTransferManager manager;
    int asked = 0;
    const int token = manager.AddDataRequested([&](DataPackage& package) {
        ++asked;
        package.Title = u"Title"_s;
        package.Text = u"Score 2:1"_s;
        package.StorageItem = picturePath;
    });
    // This handler raises the same counter, so a call to it after its removal would push the count
    // past 1.
    const int removed = manager.AddDataRequested([&](DataPackage&) { ++asked; });
    manager.RemoveDataRequested(removed);

    manager.ShowShareUI();
    EXPECT_EQ(asked, 0); // the pane asks from the event loop, not inside the call
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 2000));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), u"Score 2:1"_s);
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(data->urls().at(0).toLocalFile(), picturePath);
    // The handler refers to local variables that are destroyed before the manager, which was
    // declared first, so it is removed while they still exist.
    manager.RemoveDataRequested(token);
}

TEST(DesktopShareFacilitiesTest, TheTemporaryFolderIsCreatedPrivateBelowTheRoot)
{
    QTemporaryDir root;
    DesktopApplicationFolders folders(root.path());
    const QString path = folders.TemporaryFolder();
    const QFileInfo info(path);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.absolutePath(), QFileInfo(root.path()).absoluteFilePath());
    EXPECT_FALSE(info.permission(QFileDevice::ReadOther));
    EXPECT_FALSE(info.permission(QFileDevice::ReadGroup));
    // A second call returns the same folder instead of creating another.
    EXPECT_EQ(folders.TemporaryFolder(), path);
}
