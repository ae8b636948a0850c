/// Carries out the lines of driver scripts.
#pragma once

#include <string>
#include <vector>

#include "driver/program/Script.h"
#include "driver/program/Session.h"

namespace driver {

class Interpreter {
public:
    Interpreter(Session& session, float lateSeconds) : _session(session), _late(lateSeconds) {}

    /// Throws at the first line that does not hold.
    void Run(const std::filesystem::path& script);
    /// After a failure: the line that failed, then the lines that included it.
    std::string Where() const;

private:
    void Execute(const Line& line);

    void Wait(const Line& line);
    void Until(const Line& line);
    void When(const Line& line);
    void Draw(const Line& line);
    void Hold(const Line& line);
    void Click(const Line& line);
    void PressKey(const Line& line);
    void Type(const Line& line);
    void PressButton(const Line& line);
    void Stick(const Line& line);
    void Resize(const Line& line);
    void Focus(const Line& line);
    void Shot(const Line& line);
    void Expect(const Line& line);
    void Include(const Line& line);
    void If(const Line& line);

    void PressAt(engine::Vec2 screenPoint);
    void Release();
    /// Plays frames until the condition holds; throws "<failure> after <seconds> s" when it never does.
    void Await(const std::function<bool()>& condition, float seconds, std::string_view failure);

    Session& _session;
    float _late;
    std::vector<Line> _running;  ///< Outermost first.
};

}  // namespace driver
