package com.kp.callJava;

import java.util.Arrays;

/** Hosts the game until it asks for its opening video. Arguments: the library, then the game's options. */
public class JavaShell {
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        JavaHelper.backAction(null, null);
        System.exit(JavaHelper.run(Arrays.copyOfRange(arguments, 1, arguments.length)));
    }
}

class JavaHelper {
    static native int run(String[] options);

    static native void backAction(String message, String data);
}

class Call {
    /** Two Chinese characters, and one that takes two Java chars. */
    private static final String USER = "\u73a9\u5bb6\ud83c\udfb5";

    static String callJava(String command) {
        System.out.println("java got " + command);
        if (command.equals("0,0,")) {
            new Thread(() -> JavaHelper.backAction("login", USER)).start();
            throw new IllegalStateException("a faulty shell must not bring the game down");
        }
        if (command.startsWith("3,")) new Thread(() -> JavaHelper.backAction("end", "")).start();
        return "ok";
    }
}
