/*
 * Tries to load each picture and sound path that the library noted as used, and reports a missing
 * one with its place.
 */
#include "content/ContentCheck.h"
#include "engine/assets/AudioClip.h"

using namespace Vesk;

TEST_F(ContentCheck, EveryPictureAndSoundThatIsNamedExists) {
    for (const auto& [path, place] : Content().PicturesUsed)
        EXPECT_TRUE(Sprite(path)) << place << ": no picture " << path;
    for (const auto& [path, place] : Content().SoundsUsed)
        EXPECT_TRUE(AudioClip(path)) << place << ": no sound " << path;
}
