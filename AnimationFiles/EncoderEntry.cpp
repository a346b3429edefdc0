// The one symbol the animation encoders' module exports: everything else in it
// is built with hidden visibility, so that a program or test that also links
// the encoders directly never has its copies mixed with the module's.

#include "AnimationFiles/AnimationEncoders.h"
#include "AnimationFiles/GifEncoder.h"
#include "AnimationFiles/Mp4Encoder.h"

#include <type_traits>

namespace {

class ModuleEncoders final : public AnimationEncoders {
public:
    std::unique_ptr<GifFrames> gif(int width, int height,
                                   const std::string& comment) const override {
        return std::make_unique<GifEncoder>(width, height, comment);
    }
    std::unique_ptr<Mp4Frames> mp4(int width, int height,
                                   const std::string& comment) const override {
        return std::make_unique<Mp4Encoder>(width, height, comment);
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) const AnimationEncoders*
rc_animation_encoders(int interfaceVersion) {
    static const ModuleEncoders encoders;
    return interfaceVersion == AnimationEncoders::kInterfaceVersion ? &encoders : nullptr;
}

// Checked here, where both are in sight: the entry has the type the program
// calls it through.
static_assert(std::is_same_v<decltype(&rc_animation_encoders), AnimationEncoders::Entry>);
