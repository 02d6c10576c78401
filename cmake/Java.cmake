# The JDK of scripts/setup.sh (OpenJDK 17): jni.h for the platform bridge,
# the JVM for the test program that runs the bridge against the Java
# stand-in, javac to build the stand-in and javap to check its signatures.
#
# FindJNI looks under JAVA_HOME first; when it is not set, the JDK is the one
# whose javac the Java lookup found, so that headers, JVM and compiler are of
# one JDK even when several are installed.
find_package(Java 17 REQUIRED COMPONENTS Development)
if(NOT DEFINED ENV{JAVA_HOME})
  get_filename_component(_mahjong_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(_mahjong_jdk "${_mahjong_javac}" DIRECTORY)
  get_filename_component(_mahjong_jdk "${_mahjong_jdk}" DIRECTORY)
  set(ENV{JAVA_HOME} "${_mahjong_jdk}")
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_program(MAHJONG_JAVAP javap HINTS "$ENV{JAVA_HOME}/bin" REQUIRED)
