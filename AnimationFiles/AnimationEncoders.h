#pragma once

// The animation encoders as the program reaches them. giflib and FFmpeg's
// libraries (with the codecs they bring, over a hundred libraries) live in a
// module of their own, loaded only when an animation is made, so that a start
// of the program does not pay for them. The module exports one C function,
// kEntryName, of type Entry.

#include <memory>
#include <string>

#include "AnimationFiles/GifFrames.h"
#include "AnimationFiles/Mp4Frames.h"

class AnimationEncoders {
public:
    // Changed whenever anything the program and the module share changes
    // (these classes, IndexedFrame): a module of another version refuses to
    // serve, rather than being called through a layout it does not have.
    static constexpr int kInterfaceVersion = 1;
    static constexpr const char* kEntryName = "rc_animation_encoders";
    // Given the program's kInterfaceVersion: the encoders, or null when the
    // module was built for another one.
    using Entry = const AnimationEncoders* (*)(int interfaceVersion);

    // A screen of width x height pixels; the comment (ASCII) goes in the file.
    virtual std::unique_ptr<GifFrames> gif(int width, int height,
                                           const std::string& comment) const = 0;
    virtual std::unique_ptr<Mp4Frames> mp4(int width, int height,
                                           const std::string& comment) const = 0;

protected:
    // Owned by the module, for as long as the program runs.
    ~AnimationEncoders() = default;
};
