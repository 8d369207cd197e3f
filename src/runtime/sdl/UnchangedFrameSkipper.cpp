/*
 * Calls between BeginFrame and EndFrame are only recorded, into frame_. EndFrame compares that
 * record with shown_ and, when it has to be drawn, replays it on the target and swaps the two. The
 * vertices and indices of all the draws in a frame share two arrays, and each command keeps its
 * range in them.
 */
#include "runtime/sdl/UnchangedFrameSkipper.h"

#include <cstring>
#include <type_traits>
#include <utility>

namespace rt {
namespace {

// Vertices are compared as bytes: the same bits draw the same pixels, and a vertex has no
// padding whose bytes could differ.
static_assert(std::is_trivially_copyable_v<Vertex> && sizeof(Vertex) == 8 * sizeof(float));

// The sizes are compared first so that memcmp stays within both arrays. An empty vector may have a
// null data pointer, which memcmp must not be given. 0.0 and -0.0 count as different here, which
// costs at most a redraw.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void UnchangedFrameSkipper::Frame::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    textures.clear();
    comparable = true;
}

// The textures list needs no comparison, as the commands carry the texture pointers. The cheap
// tests come before the walks over the arrays.
bool UnchangedFrameSkipper::Frame::SameAs(const Frame& other) const {
    return comparable && other.comparable && clear == other.clear &&
           canvasSize == other.canvasSize && outputSize == other.outputSize &&
           commands == other.commands && SameBytes(vertices, other.vertices) &&
           SameBytes(indices, other.indices);
}

void UnchangedFrameSkipper::BeginFrame(Color clear) {
    frame_.Clear();
    frame_.clear = clear;
}

void UnchangedFrameSkipper::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                         std::span<const int> indices) {
    // Only the latest held texture is checked, so the order A, B, A holds A twice, which does no
    // harm.
    if (texture && (frame_.textures.empty() || frame_.textures.back().get() != texture)) {
        if (auto held = texture->weak_from_this().lock()) {
            frame_.textures.push_back(std::move(held));
        } else {
            // No shared_ptr owns this texture. SameAs tests the flag on both sides, so the frame
            // after this one cannot match it either.
            frame_.comparable = false;
        }
    }
    Command command;
    command.texture = texture;
    // The offsets are taken before the arrays grow. The indices are stored unchanged, since the
    // replay passes each draw its own vertex range, counted from 0.
    command.firstVertex = static_cast<uint32_t>(frame_.vertices.size());
    command.vertexCount = static_cast<uint32_t>(vertices.size());
    command.firstIndex = static_cast<uint32_t>(frame_.indices.size());
    command.indexCount = static_cast<uint32_t>(indices.size());
    frame_.commands.push_back(command);
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
    frame_.indices.insert(frame_.indices.end(), indices.begin(), indices.end());
}

void UnchangedFrameSkipper::PushClip(Rect canvasRect) {
    Command command;
    command.kind = Command::Kind::PushClip;
    command.clip = canvasRect;
    frame_.commands.push_back(command);
}

void UnchangedFrameSkipper::PopClip() {
    Command command;
    command.kind = Command::Kind::PopClip;
    frame_.commands.push_back(command);
}

void UnchangedFrameSkipper::EndFrame() {
    // The sizes are read at the end: the UI sets the canvas size while it draws.
    frame_.canvasSize = target_.CanvasSize();
    frame_.outputSize = target_.OutputSize();
    // A frame that is not drawn leaves shown_ alone, so the next one is still compared with what
    // was last drawn.
    lastDrawn_ = !held_ && (redraw_ || !frame_.SameAs(shown_));
    if (!lastDrawn_) return;
    Draw(frame_);
    redraw_ = false;
    std::swap(frame_, shown_);
    frame_.Clear();  // lets go of the pictures of the frame that left the screen
}

void UnchangedFrameSkipper::SetHeld(bool held) {
    // Only the change from held to not held asks for a redraw; repeating SetHeld(false) costs
    // nothing.
    if (held_ && !held) redraw_ = true;
    held_ = held;
}

void UnchangedFrameSkipper::Draw(const Frame& frame) {
    target_.BeginFrame(frame.clear);
    for (const Command& command : frame.commands) {
        switch (command.kind) {
            case Command::Kind::Geometry:
                target_.DrawGeometry(
                    command.texture,
                    std::span(frame.vertices).subspan(command.firstVertex, command.vertexCount),
                    std::span(frame.indices).subspan(command.firstIndex, command.indexCount));
                break;
            case Command::Kind::PushClip:
                target_.PushClip(command.clip);
                break;
            case Command::Kind::PopClip:
                target_.PopClip();
                break;
        }
    }
    target_.EndFrame();
}

}  // namespace rt
