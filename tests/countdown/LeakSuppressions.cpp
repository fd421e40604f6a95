// GStreamer's pulse sink leaves a few small libpulse allocations behind for
// every stream it played (its timing-info requests). They are not ours; the
// sound-server probe is checked for leaks in test_platform, without this list.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libpulse.so\n";
}
